-- The commission entries say which title receivable and order they come from.
ALTER TABLE korva_fin.conta_corrente_agente
    ADD COLUMN sequencial_titulo_receber   numeric,
    ADD COLUMN codigo_empresa              numeric,
    ADD COLUMN data                        date,
    ADD COLUMN status                      varchar(30),
    ADD COLUMN sequencial_especie_comissao numeric,
    ADD COLUMN documento                   varchar(30),
    ADD COLUMN valor_base                  numeric(15,2),
    ADD COLUMN aliquota                    numeric(9,4),
    ADD COLUMN tipo_comissao               varchar(1),
    ADD COLUMN operacao                    varchar(1),
    ADD COLUMN sequencial_pedido           numeric,
    ADD COLUMN codigo_instrucao_cobranca   numeric,
    ADD COLUMN sequencial_titulo_pagar     numeric;

CREATE INDEX conta_corrente_agente_titulo ON korva_fin.conta_corrente_agente (sequencial_titulo_receber);
