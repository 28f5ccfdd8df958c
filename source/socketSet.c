/*
 * Keeps two lists of socket handles, one for reading and one for writing, and blocks in select()
 * on both. The lists persist between waits; each wait copies them into fresh fd_set values,
 * because select() overwrites the sets it is given. InitializeSelects empties both lists, so
 * handles added before it are lost.
 */
#include "socketSet.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

ZEBQJ_SOCKET_SET activeFDSetRead;
ZEBQJ_SOCKET_SET activeFDSetWrite;

void InitializeSelects(void)
{
    memset(&activeFDSetRead, 0, sizeof activeFDSetRead);
    memset(&activeFDSetWrite, 0, sizeof activeFDSetWrite);
}

static void SocketSetAdd(ZEBQJ_SOCKET_SET* set, int handle)
{
    /* FD_SET on a handle of FD_SETSIZE or more is undefined, so such a handle is not added; 0 and
       negative ones are dropped too. */
    if (handle <= 0 || handle >= FD_SETSIZE)
    {
        return;
    }
    for (int i = 0; i < set->count; i++)
    {
        if (set->handles[i] == handle)
        {
            return;
        }
    }
    if (set->count < ZEBQJ_SELECT_MAX)
    {
        set->handles[set->count++] = handle;
    }
}

static void SocketSetRemove(ZEBQJ_SOCKET_SET* set, int handle)
{
    if (handle <= 0)
    {
        return;
    }
    for (int i = 0; i < set->count; i++)
    {
        if (set->handles[i] == handle)
        {
            /* Closes the gap and keeps the order: removing index 1 of 4 moves 2 handles down. */
            memmove(&set->handles[i], &set->handles[i + 1], (size_t)(set->count - i - 1) * sizeof set->handles[0]);
            set->count--;
            return;
        }
    }
}

void AddToSelectsRead(int handle)
{
    printf("ADSEL(RD) adding %d\n", handle);
    fflush(stdout);
    SocketSetAdd(&activeFDSetRead, handle);
}

void AddToSelectsWrite(int handle)
{
    printf("ADSEL(WR) adding %d\n", handle);
    fflush(stdout);
    SocketSetAdd(&activeFDSetWrite, handle);
}

void RemoveFromSelectsRead(int handle)
{
    printf("RMSEL(RD) removing %d\n", handle);
    SocketSetRemove(&activeFDSetRead, handle);
}

void RemoveFromSelectsWrite(int handle)
{
    printf("RMSEL(WR) removing %d\n", handle);
    SocketSetRemove(&activeFDSetWrite, handle);
}

static void SocketSetCopy(const ZEBQJ_SOCKET_SET* from, fd_set* set)
{
    FD_ZERO(set);
    for (int i = 0; i < from->count; i++)
    {
        FD_SET(from->handles[i], set);
    }
}

void FDSetReadGet(fd_set* set)
{
    SocketSetCopy(&activeFDSetRead, set);
}

void FDSetWriteGet(fd_set* set)
{
    SocketSetCopy(&activeFDSetWrite, set);
}

int WaitOnSelects(uint32_t microseconds, uint32_t seconds)
{
    fd_set readSet;
    fd_set writeSet;
    struct timeval wait = {(time_t)seconds, 0};
    int ready;
    /* Nonzero microseconds override the seconds and are split because tv_usec must stay below a
       million: 1500000 gives 1 s and 500000. With both arguments 0, select() just polls. */
    if (microseconds != 0)
    {
        wait.tv_sec = (time_t)(microseconds / 1000000u);
        wait.tv_usec = (suseconds_t)(microseconds % 1000000u);
    }
    FDSetReadGet(&readSet);
    FDSetWriteGet(&writeSet);
    ready = select(FD_SETSIZE, &readSet, &writeSet, NULL, &wait);
    if (ready < 0)
    {
        /* A signal only cuts the wait short. */
        if (errno == EINTR)
        {
            return 0;
        }
        perror("wait on select, select()");
        return -1;
    }
    /* This loop just prints; handles of 64 and above still count in the result. */
    for (int handle = 0; ready > 0 && handle < ZEBQJ_SELECT_MAX; handle++)
    {
        if (FD_ISSET(handle, &writeSet))
        {
            printf("    LCD FD %d set in writeFDSET\n", handle);
        }
    }
    return ready;
}
