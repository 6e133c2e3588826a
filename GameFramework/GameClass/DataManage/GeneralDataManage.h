// The model hub: owns the data managers of the features and keeps the id of the player whose data it holds.
// The own hub is a singleton created on first use. Rendering thread only.
#pragma once

class CMoreMoneyDataManage;
class CRightUINewTypeDataManage;

class GeneralDataManage {
public:
    static GeneralDataManage* GetIntance();
    static void DestoryIntance();

    GeneralDataManage();
    ~GeneralDataManage();
    GeneralDataManage(const GeneralDataManage&) = delete;
    GeneralDataManage& operator=(const GeneralDataManage&) = delete;

    // Creates the managers, replacing any there are.
    void Init();

    int GetPlayID() const { return m_playId; }
    void SetPlayID(int playId) { m_playId = playId; }

    CMoreMoneyDataManage* GetMoreMoneyDataManage() const { return m_moreMoneyData; }
    CRightUINewTypeDataManage* GetRightNewTypeData() const { return m_rightNewTypeData; }

private:
    void deleteManagers();

    int m_playId;
    CMoreMoneyDataManage* m_moreMoneyData;
    CRightUINewTypeDataManage* m_rightNewTypeData;
};
