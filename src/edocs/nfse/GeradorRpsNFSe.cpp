#include "src/edocs/nfse/GeradorRpsNFSe.h"

#include "src/edocs/nfse/ServicoNFSe.h"

#include <stdexcept>

namespace korva::edoc::nfse {

QStringList GeraRpsNFSe(platform::db::Database&, const NotaNFSe&, const ContextoRpsNFSe&)
{
    throw std::runtime_error("A geração do RPS da NFS-e ainda não está disponível nesta versão do Gerenciador e-Doc.");
}

}  // namespace korva::edoc::nfse
