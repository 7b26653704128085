#pragma once

#include "src/bankfiles/remessa/ColunasCnab240.h"

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// Banco Real (356) CNAB 240 file.
void GeraPagamentoEletronicoReal(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

class LeiauteReal : public LeiauteCnab240ComColunas {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa&) override {}

    // The records an item of a batch modality gets; A and B for any
    // modality outside the table.
    enum class Segmentos { AeB, J, OeW, N };
    static Segmentos SegmentosDa(const QString& modalidade);

private:
    struct Valores;

    void GravaHeaderArquivo() override;
    void GravaHeaderDoLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;

    QString Convenio() const;
    QString ContaDaEmpresa() const;
    void GravaSegmentoA(const Valores& v);
    void GravaSegmentoB(const Valores& v);
    void GravaSegmentoJ(const Valores& v);
    void GravaSegmentoO(const Valores& v);
    void GravaSegmentoW();
    void GravaSegmentoN(const Valores& v);
    QString ParteTributoN(const Valores& v) const;
};

}  // namespace korva::remessa
