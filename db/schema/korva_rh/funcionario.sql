-- Employees: the database user, the requester of an invoice and the
-- permissions the CT-e manifest (null allows) and the login confirmation read.
CREATE TABLE korva_rh.funcionario (
    username                      varchar(60),
    cte_permitir_faturar          numeric(1),
    permite_cliente_dev_romaneio  numeric(1),
    codigo_funcionario            numeric,
    nome                          varchar(100),
    id_entidade                   numeric,
    -- 0: sees only the titles payable he created.
    visualizar_titulo_pagar       numeric(1),
    -- Non-zero: may change the cost distribution of approved or visa'd titles.
    alterar_distribuicao          numeric(1),
    permite_excluir_distrib_fin   numeric(1),
    permite_excluir_ocorrencia    numeric(1),
    -- 1: may delete the collection instructions of a title receivable.
    permite_excluir_instrucoes    numeric(1),
    -- 1: may cancel and reverse payments of titles.
    cancelar_liquidacao           numeric(1),
    -- 0: sees only the titles receivable he created.
    visualizar_titulo_receber     numeric(1),
    -- '1': may change the value, dates, customer and index of a manual title receivable.
    alterar_titulo                varchar(1),
    -- 'V': documents of the e-document screens are shown instead of printed.
    modo_emissao_documento_edoc    varchar(1),
    -- Non-zero: the employee may move the base date of a settlement.
    alterar_data_base_liquidacao   numeric(1),
    -- the driver's or delivery assistant's code at the second trip-monitoring service
    id_motorista_trafegus          varchar(60),
    -- the return order's
    visualizar_pedidos numeric(1) DEFAULT 0,
    alterar_pedidos numeric(1) DEFAULT 0,
    -- The employee's function (drivers: the one of korva.config_korva).
    codigo_funcao numeric
);

CREATE UNIQUE INDEX funcionario_codigo ON korva_rh.funcionario (codigo_funcionario);
