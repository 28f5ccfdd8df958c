#ifndef SOCKET_SET_H
#define SOCKET_SET_H

/* The read and write socket sets of the panel firmware: the transport
 * modules add and remove their sockets, the main loop waits on both sets
 * between passes, and the bus server tests them for readiness. */

#include <stdint.h>
#include <sys/select.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define ZEBQJ_SELECT_MAX 64

    /* Up to 64 handles in insertion order, without duplicates. */
    typedef struct
    {
        int count;
        int handles[ZEBQJ_SELECT_MAX];
    } ZEBQJ_SOCKET_SET;

    extern ZEBQJ_SOCKET_SET activeFDSetRead;
    extern ZEBQJ_SOCKET_SET activeFDSetWrite;

    void InitializeSelects(void);
    void AddToSelectsRead(int handle);
    void AddToSelectsWrite(int handle);
    void RemoveFromSelectsRead(int handle);
    void RemoveFromSelectsWrite(int handle);
    void FDSetReadGet(fd_set* set);
    void FDSetWriteGet(fd_set* set);
    /* Waits until a read-set socket is readable or a write-set socket is
     * writable, for the microseconds given or, when they are 0, the whole
     * seconds; the number of ready sockets, or -1. */
    int WaitOnSelects(uint32_t microseconds, uint32_t seconds);

#ifdef __cplusplus
}
#endif

#endif
