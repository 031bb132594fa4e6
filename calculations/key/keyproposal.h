#pragma once

// The standard flat key for a shaft: the keyway section of GB/T 1095 for the
// shaft diameter, then its length from GB/T 1096. With a hub length the key
// follows the hub: the longest standard length not longer than the hub less
// a margin, checked with the ordinary key check (RunKeyCheck); when it fails,
// the proposal offers a longer hub, two keys at 180° counted as 1.5 keys, or
// a spline, and proposes no key. Without a hub length it is the shortest
// standard length that passes. Nothing is extrapolated: a diameter, a form or
// a torque the verified tables do not cover gives an outcome that says which.

#include "key.h"
#include "keytables.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova::standards {

enum class FlatKeyEnds { A, B, C };  // round ends, square ends, one round end

inline constexpr float DefaultHubMargin = 5.0f;  // mm

// Two keys at 180° carry as 1.5 keys: the load does not share evenly.
inline constexpr double TwoKeyShare = 1.5;

struct KeyProposalInput {
    KeyForm Form = KeyForm::Flat;
    FlatKeyEnds Ends = FlatKeyEnds::A;
    float Torque = 0;         // T, N.m
    float ShaftDiameter = 0;  // d, mm
    float HubLength = 0;      // mm; 0: not given, no limit
    // How much shorter than the hub the key is: the textbooks take the key
    // 5 to 10 mm shorter than the hub; the lower end keeps the longest key.
    float HubMargin = DefaultHubMargin;
    // The allowable stresses as the key check takes them: the table entry
    // chosen by the selectors, or the user's values.
    bool UserAllowables = false;
    float UserAllowCrush = 0;
    float UserAllowShear = 0;
    std::int16_t KeyConnIndex = 0;
    std::int16_t KeyLoadIndex = 2;
};

enum class KeyProposalOutcome {
    Proposed,
    NoTableForForm,          // Woodruff, taper, tangential: no verified table
    DiameterBelowTable,
    DiameterAboveTable,
    LengthsUnverified,       // the section has no verified length range
    HubShorterThanKeys,      // no standard length of the section fits the hub less the margin
    NoLengthCarries,         // no standard length carries the torque (no hub length given)
    OneKeyTooWeak,           // the key the hub allows fails; see the offers
};

// What the textbooks offer when the key the hub allows does not carry the
// torque: two such keys at 180°, checked as 1.5 keys, and the shortest hub
// for which the rule gives one key that passes.
struct KeyOffers {
    float CrushStress = 0;  // σp of two keys, MPa
    float ShearStress = 0;  // τ of two keys, MPa
    bool TwoKeysPass = false;
    float LongerHub = 0;    // mm; 0: no standard length of the section passes alone
    float LongerHubKey = 0; // L for that hub, mm
};

// One standard length tried, with the check it gave.
struct KeyLengthTrial {
    float KeyLength;      // L
    float WorkingLength;  // l
    KeyResult Check;
};

struct KeyProposal {
    KeyProposalOutcome Outcome = KeyProposalOutcome::Proposed;
    std::optional<KeywayRow> Section;
    std::optional<KeyLengthRange> Lengths;
    float WorkingHeight = 0;  // k = h / 2
    std::vector<KeyLengthTrial> Trials;  // in the order tried, the chosen one last
    // The key check of the proposal, as the key page would run it.
    KeyInput ChosenInput;
    std::string Designation;  // "GB/T 1096 键 8×7×40", "GB/T 1096 键 B 8×7×40"
    std::string StandardPart; // with the standard's edition: "GB/T 1096-2003 键 8×7×40"
    float LengthLimit = 0;    // hub length less the margin; 0 without a hub length
    KeyOffers Offers;         // for OneKeyTooWeak
};

KeyProposal ProposeFlatKey(const KeyProposalInput& input);

// The marking of GB/T 1096-2003: the form letter is left out for form A.
std::string KeyMarking(FlatKeyEnds ends, float width, float height, float keyLength);

// The keyway row for d, or nothing outside 6 to 230 mm.
std::optional<KeywayRow> FindKeyway(float shaftDiameter);

// The offers of an OneKeyTooWeak outcome, in one sentence.
std::string DescribeKeyOffers(const KeyProposal& proposal);

// The message for an outcome other than Proposed, naming the limit reached.
std::string DescribeKeyProposal(const KeyProposal& proposal, const KeyProposalInput& input);

}  // namespace kestrova::standards
