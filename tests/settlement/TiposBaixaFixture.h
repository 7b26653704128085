#pragma once

#include "src/foundation/data/ClausulaIn.h"
#include "tests/receivables/TituloReceberFixture.h"

namespace teste_tipos_baixa {

// The settlement tables as far as the receipt kinds need them, made only
// when the database does not have them yet, with a stand-in of the routine
// that stores a kind (create, update, drop at 0).
inline const char* const kTabelasLiquidacao = R"SQL(
DO $$
BEGIN
  IF to_regclass('korva_fin.transacao_liquidacao') IS NULL THEN
    CREATE TABLE korva_fin.transacao_liquidacao (
        id_transacao_liquidacao numeric PRIMARY KEY, codigo_empresa numeric, codigo_empresa_local numeric,
        sequencial_conta_corrente numeric, data_baixa timestamp(0), codigo_indice numeric,
        liquidada numeric(1) NOT NULL DEFAULT 0);
    ALTER TABLE korva_fin.transacao_titulo_receber
        DROP CONSTRAINT IF EXISTS transacao_titulo_receber_id_transacao_liquidacao_fkey,
        ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2) DEFAULT 0;
    ALTER TABLE korva_fin.tipo_baixa
        ADD COLUMN IF NOT EXISTS receber numeric(1) DEFAULT 0,
        ADD COLUMN IF NOT EXISTS gerar_estorno_comissao numeric(1),
        ADD COLUMN IF NOT EXISTS recebimento_graos numeric(1),
        ADD COLUMN IF NOT EXISTS exibir_alerta_adiantamento numeric(1);
    CREATE TABLE korva_fin.transacao_tipo_baixa (
        id_transacao_tipo_baixa numeric PRIMARY KEY,
        id_transacao_liquidacao numeric NOT NULL REFERENCES korva_fin.transacao_liquidacao,
        codigo_tipo_baixa numeric NOT NULL REFERENCES korva_fin.tipo_baixa,
        valor numeric(15,2) NOT NULL DEFAULT 0, valor_troco_cheque numeric(15,2) DEFAULT 0, id_armazem numeric,
        numero_comprovante_retencao varchar(30), data_pagamento timestamp(0), numero_fatura varchar(30));
    CREATE SEQUENCE korva_fin.sq_transacao_tipo_baixa;
    CREATE TABLE korva_fin.transacao_recebimento (
        id_transacao_recebimento numeric PRIMARY KEY,
        id_transacao_tipo_baixa numeric NOT NULL REFERENCES korva_fin.transacao_tipo_baixa, valor numeric(15,2));
    CREATE TABLE korva_fin.tipo_baixa_especie_cobranca (
        codigo_tipo_baixa numeric NOT NULL, id_especie_cobranca numeric NOT NULL,
        PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca));
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'pkg_transacao_liquidacao' AND p.proname = 'gera_transacao_tipo_baixa') THEN
    CREATE SCHEMA IF NOT EXISTS pkg_transacao_liquidacao;
    CREATE PROCEDURE pkg_transacao_liquidacao.gera_transacao_tipo_baixa(
        p_id numeric, p_liquidacao numeric, p_tipo numeric, p_valor numeric, p_troco numeric,
        p_comprovante varchar, p_data timestamp, p_fatura varchar) LANGUAGE plpgsql AS $f$
    BEGIN
      IF coalesce(p_valor, 0) = 0 THEN
        DELETE FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = p_id;
        DELETE FROM korva_fin.transacao_tipo_baixa WHERE id_transacao_tipo_baixa = p_id;
      ELSE
        INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa,
                    valor, valor_troco_cheque, numero_comprovante_retencao, data_pagamento, numero_fatura)
             VALUES (p_id, p_liquidacao, p_tipo, p_valor, p_troco, p_comprovante, p_data, p_fatura)
        ON CONFLICT (id_transacao_tipo_baixa) DO UPDATE
           SET valor = EXCLUDED.valor, valor_troco_cheque = EXCLUDED.valor_troco_cheque,
               numero_comprovante_retencao = EXCLUDED.numero_comprovante_retencao,
               data_pagamento = EXCLUDED.data_pagamento, numero_fatura = EXCLUDED.numero_fatura;
      END IF;
    END $f$;
  END IF;
END $$;
)SQL";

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
        Executa(QString::fromUtf8(kTabelasLiquidacao));
        GravaTitulo(5001, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("id_especie_cobranca = 1"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("id_especie_cobranca = 1"));
        Executa(QString::fromUtf8(kDadosTipos));
        korva::LimpaClausulaIn(5);
        korva::InsereClausulaIn(5, 5001);
        korva::InsereClausulaIn(5, 5002);
    }
};

}  // namespace teste_tipos_baixa
