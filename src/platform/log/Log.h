#pragma once

#include <QLoggingCategory>

// The program's logging categories, one per layer of src/, so that whoever
// debugs can turn a layer's messages on or off, for example
// QT_LOGGING_RULES="quillfare.readers.debug=true". Steps that are skipped
// "with errors ignored" write one warning here.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // quillfare.platform
Q_DECLARE_LOGGING_CATEGORY(lcShared)   // quillfare.shared
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // quillfare.settings
Q_DECLARE_LOGGING_CATEGORY(lcReaders)  // quillfare.readers
Q_DECLARE_LOGGING_CATEGORY(lcCalendar) // quillfare.calendar
Q_DECLARE_LOGGING_CATEGORY(lcSources)  // quillfare.sources
Q_DECLARE_LOGGING_CATEGORY(lcAirlines) // quillfare.airlines
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // quillfare.app
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // quillfare.ui
