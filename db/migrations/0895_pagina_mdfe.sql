-- The MDF-e page and its romaneio and trip tab: what the list shows and how a
-- manifest is found from its romaneio or trip; the exit date of an NF-e for
-- the romaneio's billing-date check.
ALTER TABLE korva_fis.mdfe
    ADD COLUMN IF NOT EXISTS situacao_fechamento      varchar(1),
    ADD COLUMN IF NOT EXISTS numero_mdfe              numeric,
    ADD COLUMN IF NOT EXISTS serie                    numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso             varchar(44),
    ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0),
    ADD COLUMN IF NOT EXISTS forma_emissao            numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_emitente            numeric(1),
    ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15,2),
    ADD COLUMN IF NOT EXISTS emitente_id_entidade     numeric,
    ADD COLUMN IF NOT EXISTS sequencial_romaneio      numeric,
    ADD COLUMN IF NOT EXISTS id_cte_viagem            numeric,
    ADD COLUMN IF NOT EXISTS data_autorizacao         timestamp(0),
    ADD COLUMN IF NOT EXISTS numero_protocolo         varchar(20),
    ADD COLUMN IF NOT EXISTS usuario_criacao          varchar(30),
    ADD COLUMN IF NOT EXISTS usuario_cancelamento     varchar(30),
    ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0);
CREATE INDEX IF NOT EXISTS mdfe_romaneio ON korva_fis.mdfe (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS mdfe_viagem ON korva_fis.mdfe (id_cte_viagem);
ALTER TABLE korva_nfe.nota_fiscal
    ADD COLUMN IF NOT EXISTS data_saida_entrada date;
