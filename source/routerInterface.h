#ifndef ROUTERINTERFACE_H
#define ROUTERINTERFACE_H


#ifdef __cplusplus
extern "C" {
#endif
/* The panel's link to the router. Until the controller link exists there
 * is no router to talk to: every step succeeds and reports no work. */

int ROUTER_InitCommsFromFlash(void);
int ROUTER_Init(void);
int ROUTER_Process(void);
int ROUTER_Shutdown(void);

#ifdef __cplusplus
}
#endif

#endif
