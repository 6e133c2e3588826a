// The player's war beasts.
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"

#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"

CPetManager::~CPetManager() {
    delete m_storage;
}

void CPetManager::InitManange() {
    delete m_storage;
    m_storage = new CPetStorageManage();
}

void CPetManager::AddPetEquip(const ObjectID& id, int count) {
    if (m_storage) m_storage->AddPetEquip(id, count);
}
