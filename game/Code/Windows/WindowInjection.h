#pragma once
// What a window class's injection needs complete: the services WindowBase::Construct receives. A window
// that adds an injection method of its own includes this where it defines InjectFrom.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Windows/WindowBase.h"

#include "engine/di/Container.h"
