// The key of a war beast (kind id and instance id) or of a war soul (kind id and level), ordered by oid and
// then pid so that it can key ordered maps.
#pragma once

class ObjectID {
public:
    ObjectID() : m_oid(0), m_pid(0) {}
    ObjectID(int oid, int pid) : m_oid(oid), m_pid(pid) {}
    ObjectID(const ObjectID& other) = default;
    ObjectID& operator=(const ObjectID& other) = default;
    virtual ~ObjectID() {}

    int GetOid() const { return m_oid; }
    int GetPid() const { return m_pid; }
    void SetOid(int oid) { m_oid = oid; }
    void SetPid(int pid) { m_pid = pid; }

private:
    int m_oid;
    int m_pid;
};

inline bool operator==(ObjectID const& a, ObjectID const& b) {
    return a.GetOid() == b.GetOid() && a.GetPid() == b.GetPid();
}
inline bool operator<(ObjectID const& a, ObjectID const& b) {
    return a.GetOid() < b.GetOid() || (a.GetOid() == b.GetOid() && a.GetPid() < b.GetPid());
}
