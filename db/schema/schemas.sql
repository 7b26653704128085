-- Schemas of the suite, the shared role and the helper that gives a schema
-- the suite's grants. Applied before every table file; a new schema is added
-- to the list below.
CREATE EXTENSION IF NOT EXISTS orafce;
-- The central database of an installation is reached through a foreign server.
CREATE EXTENSION IF NOT EXISTS postgres_fdw;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
        CREATE ROLE korva_user NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS korva;

CREATE OR REPLACE FUNCTION korva.cria_esquema(p_nome text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I', p_nome);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', p_nome);
    EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO korva_user', p_nome);
    EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO korva_user', p_nome);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO korva_user', p_nome);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO korva_user', p_nome);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT ALL ON TABLES TO korva_user', p_nome);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT ALL ON SEQUENCES TO korva_user', p_nome);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO korva_user', p_nome);
END
$$;

SELECT korva.cria_esquema(s)
  FROM unnest(ARRAY['korva', 'korva_mat', 'korva_fis', 'korva_fin', 'korva_nfe',
                    'korva_ven', 'korva_pcp', 'korva_pdv', 'korva_rh', 'korva_ger',
                    'korva_pec', 'korva_coop', 'korva_acad', 'korva_fro', 'korva_man',
                    'pkg_korva', 'pkg_erro', 'pkg_inconsistencia_contabil',
                    'pkg_titulo_pagar', 'pkg_titulo_receber', 'pkg_nota_entrada',
                    'pkg_conta_contabil', 'pkg_tributacao_entrada', 'pkg_item_entrada', 'pkg_ordem_compra',
                    'pkg_ordem_compra_entregue',
                    'pkg_conta_corrente_estoque', 'pkg_ocorrencia_pagar', 'pkg_mde', 'pkg_rpl',
                    'pkg_nota_entrada_custo', 'pkg_adiantamento_fornecedor', 'pkg_tabela_rateio_item',
                    'pkg_item_entrada_bem_ciap', 'pkg_lote_validade', 'pkg_conta_corrente_produto',
                    'pkg_ordem_transferencia', 'pkg_nota_fiscal', 'pkg_tipo_baixa',
                    'pkg_financeiro', 'pkg_remessa', 'pkg_pedido', 'pkg_transacao_pagamento',
                    'pkg_comprovante_retencao_iva', 'pkg_credito_indefinido',
                    'pkg_credito_identificado',
                    'pkg_instrucao_titulo',
                    'pkg_cheque_pre',
                    'pkg_instrucao_cobranca',
                    'pkg_caixa_financeira',
                    'pkg_fechamento',
                    'pkg_transacao_liquidacao',
                    'pkg_transacao_titulo_receber',
                    'pkg_transacao_liquidacao_chq']) AS s;
SELECT korva.cria_esquema('pkg_serasa_pefin_item');
SELECT korva.cria_esquema('pkg_item_pedido_lote');
SELECT korva.cria_esquema('pkg_devolucao_pedido');
SELECT korva.cria_esquema('pkg_tabela_preco');
SELECT korva.cria_esquema('pkg_cliente');
SELECT korva.cria_esquema('pkg_cte');
SELECT korva.cria_esquema('pkg_mdfe');
SELECT korva.cria_esquema('pkg_item_nota');
SELECT korva.cria_esquema('pkg_nota_saida');

GRANT USAGE ON SCHEMA oracle TO korva_user;
SELECT korva.cria_esquema('pkg_supplier_pay');
