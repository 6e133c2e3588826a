// The merged-server role choice (screen tag 72, z 10), opened by the login module when a merged server offers
// characters and none is picked by itself. At its least so far an empty layer: the role buttons, read from
// LoginNetModule::GetCmbSvrAccounts, come with the login screens.
#pragma once

#include "Engine/Layer.h"

class CmbSvrSltView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CmbSvrSltView)
};
