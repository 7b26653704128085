-- Incoming-invoice detail window: category switches, integration paths,
-- credentials and exchange log, composite items, energy defaults, workflow groups and the
-- detail's configuration columns.
ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN servicos                       numeric(1),
    ADD COLUMN estoque                        numeric(1),
    ADD COLUMN conta_debito                   numeric(1),
    ADD COLUMN efd_registroc100               numeric(1),
    ADD COLUMN informar_equipamento_item      numeric(1),
    ADD COLUMN utiliza_invoice                numeric(1),
    ADD COLUMN solicitar_boletim_ocorrencia   numeric(1),
    ADD COLUMN valida_comissao                numeric(1),
    ADD COLUMN valida_comissao_compra         numeric(1),
    ADD COLUMN valida_fechamento_frete_compra numeric(1),
    ADD COLUMN portaria_cat108_2013           numeric(1),
    ADD COLUMN relacionar_documentos          numeric(1),
    ADD COLUMN credito_icms_ativo_permanente  numeric(1),
    ADD COLUMN utiliza_quantidade_caixa       numeric(1),
    ADD COLUMN exige_ordem_abastecimento      numeric(1),
    ADD COLUMN incluir_esc_pis_cofins         numeric(1),
    ADD COLUMN possui_recepcao_material       numeric(1),
    ADD COLUMN contrato_despesa               numeric(1),
    ADD COLUMN informar_qtde_aux_mov_estoque  numeric(1),
    ADD COLUMN nfe_produtor_rural             numeric(1),
    ADD COLUMN nfe_estorno                    numeric(1),
    ADD COLUMN nota_transferencia_icms        numeric(1),
    ADD COLUMN permitir_digitacao_manual      numeric(1),
    ADD COLUMN obrigatorio_ordem_compra       numeric(1);

ALTER TABLE korva_mat.integracao_api
    ADD COLUMN usuario varchar(100),
    ADD COLUMN senha   varchar(100);

ALTER TABLE korva_mat.integracao_recurso
    ADD COLUMN stored_procedure    varchar(500),
    ADD COLUMN ponteiro_integracao varchar(20),
    ADD COLUMN ultima_mensagem     varchar(100);

CREATE TABLE korva_mat.integracao_log (
    id_integracao_log      numeric PRIMARY KEY,
    id_integracao_recurso  numeric,
    timestamp_log          varchar(20),
    identificador          varchar(30),
    chave                  varchar(100),
    situacao               varchar(100),
    json_envio             text,
    json_retorno           text,
    mensagem_retorno       text,
    resolve_integracao     numeric(1),
    id_resolve_integracao  numeric
);

CREATE INDEX integracao_log_pendente ON korva_mat.integracao_log (id_integracao_recurso, identificador, chave);
CREATE SEQUENCE korva_mat.sq_integracao_log;

ALTER TABLE korva.config_korva
    ADD COLUMN gerar_item_entrada            numeric(1),
    ADD COLUMN data_sistema_custo_ne         date,
    ADD COLUMN utiliza_objeto_custo_entrada  numeric(1),
    ADD COLUMN visualiza_numero_complemento  numeric(1),
    ADD COLUMN documento_nota_entrada        numeric(1);

ALTER TABLE korva_ven.parametros
    ADD COLUMN controla_numeracao_nota numeric(1);

CREATE TABLE korva_mat.item_entrada_composto (
    id_item_entrada_composto  numeric PRIMARY KEY,
    sequencial_nota_entrada   numeric NOT NULL,
    sequencial_item_entrada   numeric,
    codigo_material_origem    numeric,
    codigo_material_destino   numeric,
    codigo_almoxarifado       numeric,
    quantidade                numeric(15,3),
    peso                      numeric(15,3)
);

CREATE INDEX item_entrada_composto_nota ON korva_mat.item_entrada_composto (sequencial_nota_entrada);

CREATE TABLE korva_mat.parametro_materiais (
    codigo_empresa       numeric PRIMARY KEY,
    codigo_tipo_ligacao  varchar(2),
    codigo_grupo_tensao  varchar(2)
);

CREATE TABLE korva_ger.grupo_workflow (
    id_grupo_workflow  numeric PRIMARY KEY,
    id_tabela_base     numeric,
    ativo              numeric(1)
);
