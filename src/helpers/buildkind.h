// BuildKind: what the compiler was asked for, for the limits whose sizes follow the
// stack frames it makes: sanitizers widen frames a great deal, and an unoptimised
// build keeps frames that an optimised one merges.
#pragma once

namespace OrvoInterpreter::Helpers::BuildKind {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

#if defined(__OPTIMIZE__)
constexpr bool optimized = true;
#else
constexpr bool optimized = false;
#endif

} // namespace OrvoInterpreter::Helpers::BuildKind
