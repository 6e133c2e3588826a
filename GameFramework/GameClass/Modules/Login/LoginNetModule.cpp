#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

int LOGIN_PORT = 0;
