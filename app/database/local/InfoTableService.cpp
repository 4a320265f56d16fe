#include "database/local/InfoTableService.h"

InfoTableService *createInfoTableService()
{
    return new InfoTableService;
}
