#pragma once

#include <QLatin1StringView>

// The names the forms are registered, shown and unloaded under
// (ui().showForm, the form registry), one constant per form, named after it.
// The core shows a form only by its name, so the names live here, below every
// layer that shows one.
namespace quillfare::forms {

inline constexpr QLatin1StringView frmAirlineSetup{"frmAirlineSetup"};
inline constexpr QLatin1StringView frmAirlinebrowser{"frmAirlinebrowser"};
inline constexpr QLatin1StringView frmDienstplanAblage{"frmDienstplanAblage"};
inline constexpr QLatin1StringView frmDienstplanAblageSetup{"frmDienstplanAblageSetup"};
inline constexpr QLatin1StringView frmDienstplanRoster{"frmDienstplanRoster"};
inline constexpr QLatin1StringView frmDienstplanabfrage{"frmDienstplanabfrage"};
inline constexpr QLatin1StringView frmDienstplanzeitraum{"frmDienstplanzeitraum"};
inline constexpr QLatin1StringView frmMDI{"frmMDI"};
inline constexpr QLatin1StringView frmOutlookimport{"frmOutlookimport"};
inline constexpr QLatin1StringView frmPause{"frmPause"};
inline constexpr QLatin1StringView frmPickFolder{"frmPickFolder"};
inline constexpr QLatin1StringView frmSetup{"frmSetup"};
inline constexpr QLatin1StringView frmSplash{"frmSplash"};
inline constexpr QLatin1StringView frmaboutquillfare{"frmaboutquillfare"};

} // namespace quillfare::forms
