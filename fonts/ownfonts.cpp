#include "ownfonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResource>
#include <QTabBar>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <future>

static void RegisterFontResources()
{
    Q_INIT_RESOURCE(ownfonts);
}

namespace kestrova {

namespace {

// The faces the window asks for before its stand-ins; when one of them is
// installed it is drawn with, and the built-in faces have no part.
constexpr const char* PreferredFamilies[] = {"SimSun", "宋体", "YouYuan", "幼圆"};

struct OwnFace {
    const char* resource;
    const char* family;
    int id = -1;
};

OwnFace OwnFaces[] = {
    {":/fonts/KestrovaSerif.otf", "Noto Serif CJK SC"},
    {":/fonts/KestrovaSans.otf", "Noto Sans CJK SC"},
};

enum class State { System, OwnPrepared, Own };
State CurrentState = State::System;

// The configuration being read while the QApplication starts.
std::future<FcConfig*> PendingConfig;

bool HasFamily(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(config, pattern, objects);
    const bool has = found != nullptr && found->nfont > 0;
    if (found != nullptr)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return has;
}

// Keeps the installed fonts out of the configuration, all but the
// preferred families, which are let in only to be found.
QByteArray FontSelection()
{
    QByteArray rules = "<fontconfig><selectfont><rejectfont><pattern/></rejectfont><acceptfont>";
    for (const char* family : PreferredFamilies)
        rules += QByteArray("<pattern><patelt name=\"family\"><string>") + family + "</string></patelt></pattern>";
    return rules + "</acceptfont></selectfont></fontconfig>";
}

// The system's configuration, its rules parsed but none of its fonts
// listed; null if it cannot be read or a preferred family is installed.
FcConfig* RulesWithoutFonts()
{
    FcConfig* config = FcConfigCreate();
    const QByteArray selection = FontSelection();
    const bool read = FcConfigParseAndLoad(config, nullptr, FcTrue)
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(selection.constData()), FcTrue)
        && FcConfigBuildFonts(config);
    bool preferredInstalled = false;
    for (const char* family : PreferredFamilies)
        preferredInstalled = preferredInstalled || (read && HasFamily(config, family));
    if (!read || preferredInstalled) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

int AddFace(const OwnFace& face)
{
    // The faces are stored uncompressed, so that Qt and FreeType read them
    // where they lie in the program file: no copy on the heap, and only the
    // pages that hold what is drawn are ever read in.
    const QResource resource(QString::fromLatin1(face.resource));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return -1;
    const auto* bytes = reinterpret_cast<const char*>(resource.data());
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(bytes, static_cast<qsizetype>(resource.size())));
}

bool Drawable(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const char32_t character : text.toUcs4()) {
        // Controls and format characters are not drawn at all.
        if (QChar::isPrint(character) && !metrics.inFontUcs4(character))
            return false;
    }
    return true;
}

bool DrawableTexts(const QWidget* widget)
{
    const QFont& font = widget->font();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return Drawable(label->text(), font);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return Drawable(button->text(), font);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return Drawable(edit->text(), font);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return Drawable(group->title(), font);
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!Drawable(tabs->tabText(tab), font))
                return false;
        }
    }
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        for (const QAction* action : menu->actions()) {
            if (!Drawable(action->text(), font))
                return false;
        }
    }
    return true;
}

// File, colour, font and print dialogs may be the platform's own, drawn by
// another toolkit through the same fontconfig set-up, where no texts can be
// looked at: they get the system's fonts before they show.
bool MayBeNativeDialog(const QWidget* window)
{
    for (const char* dialog : {"QFileDialog", "QColorDialog", "QFontDialog", "QPrintDialog", "QPageSetupDialog"}) {
        if (window->inherits(dialog))
            return true;
    }
    return false;
}

bool DrawableWindow(const QWidget* window)
{
    if (MayBeNativeDialog(window) || !DrawableTexts(window))
        return false;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!DrawableTexts(child))
            return false;
    }
    return true;
}

// Looks at what is about to be drawn, before it is drawn.
class MissingCharacterWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && !Drawable(static_cast<QWidget*>(watched), event)) {
            UseSystemFonts();
            // From now on every installed font is there to draw with.
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    static bool Drawable(const QWidget* widget, const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::InputMethod: {
            const auto* input = static_cast<const QInputMethodEvent*>(event);
            return kestrova::Drawable(input->preeditString() + input->commitString(), widget->font());
        }
        case QEvent::Paint:
            // Typed, pasted, dropped: every way into a field ends in its text.
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                return kestrova::Drawable(edit->text(), edit->font());
            return true;
        case QEvent::Show:
            return !widget->isWindow() || DrawableWindow(widget);
        default:
            return true;
        }
    }
};

}  // namespace

void PrepareOwnFonts()
{
    // Reading the configuration takes a few milliseconds, most of them
    // parsing its files; the QApplication needs no fonts to start, so the
    // two go on side by side. The thread allocates from the main heap: a heap
    // of its own, which glibc would give it, stays mostly empty for as long as
    // the program runs and adds about 190 KiB to the start's peak memory. The
    // program's other threads only wait for the display and the session bus.
    mallopt(M_ARENA_MAX, 1);
    PendingConfig = std::async(std::launch::async, RulesWithoutFonts);
    CurrentState = State::OwnPrepared;
}

void InstallOwnFonts()
{
    if (CurrentState != State::OwnPrepared)
        return;
    FcConfig* config = PendingConfig.get();
    if (config == nullptr) {
        CurrentState = State::System;
        return;
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    RegisterFontResources();
    CurrentState = State::Own;
    for (OwnFace& face : OwnFaces)
        face.id = AddFace(face);
    for (const OwnFace& face : OwnFaces) {
        if (face.id < 0) {
            UseSystemFonts();
            return;
        }
    }
    qApp->installEventFilter(new MissingCharacterWatch(qApp));
}

void UseSystemFonts()
{
    if (CurrentState != State::Own)
        return;
    CurrentState = State::System;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (system == nullptr)
        return;
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    // Each change makes Qt read the fonts anew from the new configuration.
    // A built-in face steps aside for the installed one of its name, which
    // draws the same characters the same way and all the others too.
    for (OwnFace& face : OwnFaces) {
        if (face.id < 0)
            continue;
        QFontDatabase::removeApplicationFont(face.id);
        face.id = HasFamily(nullptr, face.family) ? -1 : AddFace(face);
    }
    // Text already laid out holds the glyphs of the old faces.
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(widget, &change);
    }
}

bool UsingOwnFonts()
{
    return CurrentState == State::Own;
}

}  // namespace kestrova
