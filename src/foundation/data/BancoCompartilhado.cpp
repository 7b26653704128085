#include "src/foundation/data/BancoCompartilhado.h"

#include "platform/core/Exceptions.h"

namespace korva {

platform::db::Database& BancoCompartilhado()
{
    platform::db::Database* banco = platform::db::Database::Find(QStringLiteral("Data_Base"));
    if (!banco)
        throw platform::Exception(QStringLiteral("Conexão com o banco de dados não encontrada (Data_Base)"));
    return *banco;
}

}  // namespace korva
