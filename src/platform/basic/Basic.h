#pragma once

// The Basic runtime in one include: strings, numbers, dates, Format and the
// run-time error with its "errors ignored" helper.
#include "platform/basic/BasicError.h"
#include "platform/basic/Date.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Numbers.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Variant.h"
