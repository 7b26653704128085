#pragma once

#include "src/bankfiles/remessa/ColunasCnab240.h"

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// Banco Santander (033) CNAB 240 file, version 060.
void GeraPagamentoEletronicoSantander(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                      korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

class LeiauteSantander : public LeiauteCnab240ComColunas {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;

    // The records an item of a batch modality gets; none outside the table.
    enum class Segmentos { AeB, JeJ52, I, NeB, O };
    struct Rota {
        const char* modalidade;
        Segmentos segmentos;
        const char* versaoLote;
    };
    static const Rota* RotaDa(const QString& modalidade);

private:
    struct Valores;

    const Rota& RotaDoLote() const;
    void GravaHeaderArquivo() override;
    void GravaHeaderDoLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;

    void GravaSegmentoA(const Valores& v);
    void GravaSegmentoB(const Valores& v);
    void GravaSegmentoJ(const Valores& v);
    void GravaSegmentoJ52();
    void GravaSegmentoI(const Valores& v);
    void GravaSegmentoO(const Valores& v);
    void GravaSegmentoN(const Valores& v);
    QString ParteTributoN(const Valores& v) const;

    bool validacaoResolvida_ = false;
    ColunasItemRemessa itemValidado_;
};

}  // namespace korva::remessa
