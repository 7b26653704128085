#pragma once

#include <QString>

// The statements of the number-range voiding dialogs.
namespace korva::edoc::inutilizacao {

// Accepted NF-e/NFS-e voidings of :CODIGO_EMPRESA, newest first; with
// :NOTA_SERVICO_ELETRONICA 1 only the company's NFS-e series.
QString SQLListaNFe();
// Accepted CT-e voidings of the emitter :ID_ENTIDADE_EMIT, newest first.
QString SQLListaCTe();
// The manager settings of :CODIGO_EMPRESA with its CNPJ digits and the
// server's two-digit year.
QString SQLParametrosNFe();
// The same with the CNPJ of the emitter entity :ID_ENTIDADE_EMIT.
QString SQLParametrosCTe();
QString SQLInsereNFe();
QString SQLInsereCTe();
QString SQLProtocoloNFe();
QString SQLProtocoloCTe();
// Companies the user may work on, shown "(09) name".
QString SQLEmpresasPermitidas();
// The transporter entity with :CODIGO_ENTIDADE; with the CNPJ of :CODIGO_EMPRESA.
QString SQLTransportadorPorCodigo();
// The look-up of transporter entities (code, name, id), ordered by name.
QString SQLPesquisaTransportadores();
QString SQLTransportadorPorId();
QString SQLTransportadorDaEmpresa();

}  // namespace korva::edoc::inutilizacao
