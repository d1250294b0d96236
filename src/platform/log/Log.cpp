/*
 * Defines the logging categories the header declares, each with its dotted name; every declaration
 * there needs its definition here.
 */
#include "platform/log/Log.h"

Q_LOGGING_CATEGORY(lcPlatform, "quillfare.platform")
Q_LOGGING_CATEGORY(lcShared, "quillfare.shared")
Q_LOGGING_CATEGORY(lcSettings, "quillfare.settings")
Q_LOGGING_CATEGORY(lcReaders, "quillfare.readers")
Q_LOGGING_CATEGORY(lcCalendar, "quillfare.calendar")
Q_LOGGING_CATEGORY(lcSources, "quillfare.sources")
Q_LOGGING_CATEGORY(lcAirlines, "quillfare.airlines")
Q_LOGGING_CATEGORY(lcApp, "quillfare.app")
Q_LOGGING_CATEGORY(lcUi, "quillfare.ui")
