#pragma once

// What nearly every component and asset needs: the base classes, injection, the lifetime steps and the instantiator.

#include "Core/Base/BaseBehaviour.h"
#include "Core/Base/BaseScriptableObject.h"
#include "Core/DependencyInjection/IInjectable.h"
#include "Core/DependencyInjection/Instantiator.h"
#include "Core/ObjectLifetime/IDisposable.h"
#include "Core/ObjectLifetime/IInitable.h"
#include "Core/ObjectLifetime/IObjectLifetimeOrderProvider.h"
