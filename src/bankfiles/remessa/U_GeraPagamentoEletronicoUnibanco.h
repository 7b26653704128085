#pragma once

#include "src/bankfiles/remessa/ColunasRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// Unibanco (409) 320-character "CONTAS A PAGAR" file.
void GeraPagamentoEletronicoUnibanco(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// The control number of a detail record: (favoured data + face value in
// cents) × the operation digit, written with at least 18 digits; of a longer
// result the last 18. None when a part is not a number.
std::optional<QString> NumeroControleUnibanco(const QString& dadosFavorecido, std::int64_t valorCentavos,
                                              const QString& tipoOperacao);

class LeiauteUnibanco : public LeiauteRemessa {
public:
    // The modalities that have a detail record.
    static bool ModalidadeComRegistro(const QString& modalidade);

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    struct Valores;

    void GravaHeader();
    void GravaDetalhe(const QString& modalidade, const Valores& v);
    QString ContaDaEmpresa() const;
    QString Detalhe(const QString& modalidade, const Valores& v) const;
    QString ControleSobre(const QString& dadosFavorecido, const Valores& v) const;

    ExecucaoRemessa* execucao_ = nullptr;
    ColunasItemRemessa item_;
    ColunasParametroRemessa parametro_;
    bool validacaoResolvida_ = false;
    int sequencia_ = 1;
};

// The trailer read back against the details: their number, the sum of their
// face values, the record sequence of every line.
bool QuantidadeUnibancoConfere(const QList<QByteArray>& linhas);
bool TotalUnibancoConfere(const QList<QByteArray>& linhas);

}  // namespace korva::remessa
