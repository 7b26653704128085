#pragma once

#include "src/foundation/data/ClausulaIn.h"
#include "tests/receivables/TituloReceberFixture.h"

namespace teste_tipos_baixa {

// Transaction 900 of company 1 in reais through account 10 (reais), titles
// 5001 (net 1,030.00) and 5002 (net 500.00), both of collection kind 1 and in
// list 5. Kinds: 1 cash D, 2 bank B (default account 13 for company 1), 3
// cheque C, 4 cancellation N, 5 commission reversal, 6 payables only, 7 F of
// another user only, 8 the company's offset CD (also of another user only),
// 9 bank B barred for collection kind 1, 10 conversion V.
inline const char* const kDadosTipos = R"SQL(
TRUNCATE korva_fin.transacao_recebimento, korva_fin.transacao_tipo_baixa, korva_fin.transacao_titulo_receber,
         korva_fin.tipo_baixa_especie_cobranca, korva_fin.tipo_baixa_usuario, korva_fin.tipo_baixa_conta_default,
         korva_ven.parametros CASCADE;
DELETE FROM korva_fin.transacao_liquidacao;
DELETE FROM korva_fin.tipo_baixa;
UPDATE korva_fin.conta_corrente SET codigo_indice = 1;
UPDATE korva_fin.conta_corrente SET codigo_indice = 2 WHERE sequencial_conta_corrente = 14;
UPDATE korva_fis.empresa SET codigo_historico_recebimento = 40;
UPDATE korva.config_korva SET gera_doc_sequencial_bancario = 0;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, gerar_estorno_comissao) VALUES
    (1, 'Dinheiro', 'D', 1, NULL), (2, 'Banco', 'B', 1, 0), (3, 'Cheque', 'C', 1, NULL),
    (4, 'Cancelamento', 'N', 1, NULL), (5, 'Estorno Comissão', 'D', 1, 2), (6, 'Só Pagar', 'B', 0, NULL),
    (7, 'Folha', 'F', 1, NULL), (8, 'Compensação', 'CD', 1, NULL), (9, 'Banco Barrado', 'B', 1, NULL),
    (10, 'Conversão', 'V', 1, NULL);
INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (7, 'OUTRO'), (8, 'OUTRO');
INSERT INTO korva_ven.parametros (codigo_empresa, tipo_baixa_compen_dev_receber) VALUES (1, 8);
INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (9, 1), (3, 2);
INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente,
                                                codigo_historico_bancario) VALUES (2, 1, 13, 30);
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, codigo_empresa_local,
                                            sequencial_conta_corrente, codigo_indice)
     VALUES (900, 1, 1, 10, 1);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                sequencial_titulo_receber, valor_liquido)
     VALUES (1, 900, 5001, 1030.00), (2, 900, 5002, 500.00);
)SQL";

class TiposBaixaFixture : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        GravaTitulo(5001, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("id_especie_cobranca = 1"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("id_especie_cobranca = 1"));
        Executa(QString::fromUtf8(kDadosTipos));
        korva::LimpaClausulaIn(5);
        korva::InsereClausulaIn(5, 5001);
        korva::InsereClausulaIn(5, 5002);
    }
};

}  // namespace teste_tipos_baixa
