#ifndef PANELBACKGROUNDSYSTEMSTATUS_H
#define PANELBACKGROUNDSYSTEMSTATUS_H


#ifdef __cplusplus
extern "C" {
#endif
/* The system status menu's processor; nothing to prepare until it exists. */

int PnlBgrndSystemStatusInit(void);

#ifdef __cplusplus
}
#endif

#endif
