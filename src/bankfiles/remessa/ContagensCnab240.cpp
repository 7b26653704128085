/*
 * Counts the records and amounts of a file as a layout writes them and passes the totals to the
 * password window. The constructor and the control-record methods publish, while a detail record
 * just moves the counters.
 */
#include "src/bankfiles/remessa/ContagensCnab240.h"

#include "host/host_api.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

namespace korva::remessa {

ContagensCnab240::ContagensCnab240(ExecucaoRemessa& execucao) : execucao_(execucao)
{
    execucao_.Estado().QuantidadeTitulosGerados = 0;
    Publica();
}

void ContagensCnab240::Controle()
{
    ++registros_;
    ++controle_;
    Publica();
}

void ContagensCnab240::CabecalhoLote()
{
    ++registrosLote_;
    Controle();
}

void ContagensCnab240::Detalhe()
{
    ++execucao_.Estado().QuantidadeTitulosGerados;
    ++registrosLote_;
    ++registros_;
}

void ContagensCnab240::TrailerLote()
{
    // Clears the lot's count and sum, so a caller needing them reads them first. Starting at 1
    // covers the trailer: a header and three details give 5.
    registrosLote_ = 1;
    somaLote_ = 0;
    Controle();
}

void ContagensCnab240::SomaAoGerado(std::int64_t centavos)
{
    gerado_ += centavos;
}

void ContagensCnab240::Publica()
{
    auto& senha = execucao_.Senha();
    senha.SetQuantidadeRegistrosGerados(double(registros_));
    senha.SetQuantidadeRegistrosControle(double(controle_));
    execucao_.DefineValorGerado(gerado_);
}

}  // namespace korva::remessa
