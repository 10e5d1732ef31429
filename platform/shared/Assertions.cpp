#include "platform/shared/Assertions.h"

bool AssertWithMessage(Util::Ops::AssertFunctor&& functor, bool condition, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    functor.ProcessAssertMessage(!condition, format, arguments);
    va_end(arguments);
    return condition;
}

bool AssertPointerWithMessage(Util::Ops::AssertFunctor&& functor, const void* pointer, const char* format,
                              ...) {
    va_list arguments;
    va_start(arguments, format);
    functor.ProcessAssertMessage(pointer == nullptr, format, arguments);
    va_end(arguments);
    return pointer != nullptr;
}
