#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"

namespace {

using ChecagensComuns = RemessaFixture;

// The checks every run makes before the layout's own, as each layout departs
// from them: only Unibanco checks the supplier's CNPJ when the configuration
// asks; all three word the missing modality alike.
TEST_F(ChecagensComuns, TituloLiquidadoCnpjEModalidadePorLeiaute)
{
    const QString liquidado = QStringLiteral("Título já está liquidado!");
    const QString cnpj = QStringLiteral("CNPJ 45.997.418/0001-53 está inválido!");
    const QString modalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    const struct {
        const char* nome;
        korva::host::RemittanceFn gerador;
        QStringList rejeicoes;
    } casos[] = {
        {"Unibanco", &GeraPagamentoEletronicoUnibanco, {liquidado, cnpj, modalidade}},
        {"CNAB 240 genérico", &GeraPagamentoEletronicoCNAB240, {liquidado, modalidade}},
        {"Bradesco CNAB 240", &GeraPagamentoEletronicoBradescoCNAB240, {liquidado, modalidade}},
    };
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53")};
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, {{"modalidade_pagamento", "NULL"}}, {{"data_baixa", "DATE '2026-03-10'"}});
        ResponderRelatorio();
        GeraEsperandoAbort(caso.gerador);
        EXPECT_EQ(Rejeicoes(), caso.rejeicoes) << caso.nome;
        EXPECT_TRUE(ArquivosNaPasta().isEmpty()) << caso.nome;
    }
}

// Unibanco writes nothing for a payment without items, and says nothing.
TEST_F(ChecagensComuns, UnibancoSemItensTerminaSemArquivoNemMensagem)
{
    UsaBanco(409, QStringLiteral("Unibanco"), QStringLiteral("CNAB 320"), GeraPagamentoEletronicoUnibanco);
    Gera();
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico")), "A");
}

}  // namespace
