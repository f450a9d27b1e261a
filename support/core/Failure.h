#pragma once

#include "PlatformError.h"
#include <exception>
#include <optional>
#include <QString>
#include <utility>

// Runs an action that may fail unexpectedly; what the failure says when it did, nothing when it
// went well. What went well before the failure stays done.
template <typename Action> std::optional<QString> failureOf(Action&& action)
{
    try {
        std::forward<Action>(action)();
        return std::nullopt;
    } catch (const PlatformError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}
