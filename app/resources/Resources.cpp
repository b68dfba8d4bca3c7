#include "app/resources/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPigmoraResources() { Q_INIT_RESOURCE(pigmora); }

namespace pigmora {

void InitResources()
{
    static const bool done = (InitPigmoraResources(), true);
    (void)done;
}

}  // namespace pigmora
