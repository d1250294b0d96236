/*
 * Function-local statics give one shared connection and one Links table, both created on first
 * call.
 */
#include "app/MainWindowLinks.h"

namespace quillfare::mainwindow {

db::Connection& conplan()
{
    static db::Connection connection;
    return connection;
}

Links& links()
{
    static Links l;
    return l;
}

} // namespace quillfare::mainwindow
