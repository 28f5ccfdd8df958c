#ifndef DEVICEDATA_H
#define DEVICEDATA_H


#ifdef __cplusplus
extern "C" {
#endif
/* Menu data built from the flash configuration. Until the tables exist the
 * module has nothing to build: every step succeeds without doing work. */

int MenuDataArraysAllocate(void);
int MenuDataVerify(void);
int MenuDataInit(void);
int MenuDataDefaultMenuBuild(void);
int MenuDataShutdown(void);

#ifdef __cplusplus
}
#endif

#endif
