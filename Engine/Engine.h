#pragma once

// The engine's runtime, which nearly every file needs: handles, events, routines, the type table, scenes and assets.
// Drawing, the interface, input, animation, sound and the device are included by name.

#include "Engine/Application/Application.h"
#include "Engine/Base/Keys.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/Assets.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameTime.h"
#include "Engine/Types/CallList.h"
#include "Engine/Types/Type.h"
