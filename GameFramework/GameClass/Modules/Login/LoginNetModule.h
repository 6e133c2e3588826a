// The login net module and the holder of the login state. So far: the program-wide values it sets from the
// chosen server.
#pragma once

// The port of the selected login server, set before connecting to it. The socket manager reports each
// connection state with type 0 for this port and 1 for any other (the gateway).
extern int LOGIN_PORT;
