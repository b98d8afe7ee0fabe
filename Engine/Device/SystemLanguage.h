/*
 * Lists the languages told apart, with `Unknown` first so that a zero-initialised value means it.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Engine {

enum class SystemLanguage {
    Unknown,
    Chinese,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Ukrainian,
};

}
