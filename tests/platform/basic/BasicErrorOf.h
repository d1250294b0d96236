#pragma once

#include "platform/basic/BasicError.h"

#include <gtest/gtest.h>

namespace quillfare::test {

// The Basic error that `f` raises; a test failure when it raises none.
template <class F>
basic::BasicError::Code errorOf(F&& f)
{
    try {
        f();
    } catch (const basic::BasicError& e) {
        return e.code();
    }
    ADD_FAILURE() << "no Basic error raised";
    return basic::BasicError::Code(0);
}

} // namespace quillfare::test
