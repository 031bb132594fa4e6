#include "qtsettingsaside.h"

#include <string>

#include <windows.h>

namespace kestrova {

// Qt's native settings are the registry under HKEY_CURRENT_USER, which
// RegOverridePredefKey maps, for this process, to another key: a volatile
// one, never stored, made for the purpose and deleted with everything put
// into it.
struct QtSettingsAside::Place {
    std::wstring Name = L"Software\\Kestrova settings aside " + std::to_wstring(GetCurrentProcessId());
    HKEY Key = nullptr;
};

QtSettingsAside::QtSettingsAside() : m_place(std::make_unique<Place>())
{
    if (RegCreateKeyExW(HKEY_CURRENT_USER, m_place->Name.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &m_place->Key, nullptr)
        != ERROR_SUCCESS) {
        m_place->Key = nullptr;
        return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, m_place->Key) != ERROR_SUCCESS) {
        RegCloseKey(m_place->Key);
        RegDeleteKeyW(HKEY_CURRENT_USER, m_place->Name.c_str());
        m_place->Key = nullptr;
    }
}

QtSettingsAside::~QtSettingsAside()
{
    if (m_place->Key == nullptr)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(m_place->Key, nullptr);
    RegCloseKey(m_place->Key);
    RegDeleteKeyW(HKEY_CURRENT_USER, m_place->Name.c_str());
}

}  // namespace kestrova
