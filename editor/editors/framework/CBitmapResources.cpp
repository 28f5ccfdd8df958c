/*
 * Keeps one process-wide table of images by id, built on first use.
 */
#include "CBitmapResources.h"

CBitmapResources& CBitmapResources::Instance()
{
    static CBitmapResources resources;
    return resources;
}

QImage CBitmapResources::Find(int id) const
{
    const auto found = images_.find(id);
    return found == images_.end() ? QImage() : found->second;
}
