#include "CRouterDefinition.h"

#include "CArchive.h"

namespace
{

// Both directions visit the fields in one order, so that a loaded record
// is the stored one.
template <typename Visit>
void VisitFields(Visit&& archive, CRouterDefinition& record)
{
    archive(record.value6);
    archive(record.text2);
    archive(record.value2);
    archive(record.value1);
    archive(record.text4);
    archive(record.value3);
    archive(record.value5);
    archive(record.text1);
    archive(record.text3);
    archive(record.value4);
}

} // namespace

void CRouterDefinition::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        VisitFields([&archive](const auto& field) { archive << field; }, *this);
    else
        VisitFields([&archive](auto& field) { archive >> field; }, *this);
}
