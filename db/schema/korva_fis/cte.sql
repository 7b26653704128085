-- CT-e transport documents ('A' active).
CREATE TABLE korva_fis.cte (
    id_cte                         numeric PRIMARY KEY,
    numero_documento               numeric,
    serie                          numeric,
    especie                        varchar(10),
    data_emissao                   date,
    valor_prestacao_servico_total  numeric(15,2),
    -- value of the cargo carried
    valor_total_carga numeric(15,2),
    chave_acesso                   varchar(44),
    situacao                       varchar(1),
    emitente_id_entidade           numeric,
    remetente_id_entidade          numeric,
    destinatario_id_entidade       numeric,
    tomador_id_entidade            numeric,
    expedidor_id_entidade          numeric,
    codigo_empresa                 numeric,
    recebedor_id_entidade          numeric,
    -- Who takes the service: 0 sender, 1 shipper, 2 receiver, 3 recipient, 4 the taker itself.
    tomador_papel                  numeric(1),
    id_categoria_cte               numeric,
    -- 0 normal, 3 substitute (the others print no trip documents); 1 normal emission, other contingency
    tipo_cte                       numeric(1),
    forma_emissao                  numeric(1),
    -- the entity (CODIGO_ENTIDADE) the transport is subcontracted to
    subcontratado_id_entidade      numeric,
    -- the CT-e this one substitutes
    id_cte_substituido             numeric,
    -- the authorised CT-e XML and the XML of its cancellation event
    arquivo_cte                    text,
    xml_cancelamento               text,
    -- The CT-e's text: layout (versao_modal: '4.00', '3.00', else the oldest),
    -- environment (1 production), header, places, taker flags.
    versao_modal                   varchar(10),
    tipo_ambiente                  numeric(1),
    cfop                           numeric(4),
    natureza_operacao              varchar(60),
    forma_pagamento                numeric(1),
    data_hora_emissao              timestamp(0),
    tipo_impressao                 numeric(1),
    tipo_servico                   numeric(1),
    chave_cte_referenciado         varchar(44),
    modal                          varchar(2),
    codigo_municipio_envio         numeric(7),
    municipio_envio                varchar(60),
    uf_envio                       varchar(2),
    codigo_municipio_inicio        numeric(7),
    municipio_inicio               varchar(60),
    uf_inicio                      varchar(2),
    codigo_municipio_fim           numeric(7),
    municipio_fim                  varchar(60),
    uf_fim                         varchar(2),
    retira                         numeric(1),
    ind_ie_tomador                 numeric(1),
    data_hora_contingencia         timestamp(0),
    justificativa_contingencia     varchar(256),
    observacao                     text,
    local_entrega_id_entidade      numeric,
    valor_receber                  numeric(15,2),
    -- ICMS: cst_icms '00', '20', '40', '41', '51', '60', '90' or 'SN';
    -- icms_outra_uf 1 with '90' is the ICMS due to another state.
    cst_icms                       varchar(3),
    icms_outra_uf                  numeric(1),
    base_icms                      numeric(15,2),
    aliquota_icms                  numeric(5,2),
    valor_icms                     numeric(15,2),
    reducao_base_icms              numeric(5,2),
    valor_icms_desonerado          numeric(15,2),
    codigo_beneficio               varchar(10),
    base_icms_st_retido            numeric(15,2),
    valor_icms_st_retido           numeric(15,2),
    aliquota_icms_st_retido        numeric(5,2),
    base_icms_uf_fim               numeric(15,2),
    aliquota_icms_uf_fim           numeric(5,2),
    aliquota_icms_inter            numeric(5,2),
    aliquota_icms_inter_part       numeric(5,2),
    valor_icms_uf_fim              numeric(15,2),
    valor_icms_uf_ini              numeric(15,2),
    aliquota_fcp_uf_fim            numeric(5,2),
    valor_fcp_uf_fim               numeric(15,2),
    informacoes_fisco              varchar(2000),
    produto_predominante           varchar(60),
    numero_fatura                  varchar(60),
    valor_original_fatura          numeric(15,2),
    valor_desconto_fatura          numeric(15,2),
    valor_liquido_fatura           numeric(15,2),
    -- A substitute CT-e (type 3): whether the taker changes and the taker's
    -- document that annulled the first.
    ind_altera_tomador             numeric(1),
    subst_chave_nfe                varchar(44),
    subst_chave_cte                varchar(44),
    subst_cnpj                     varchar(14),
    subst_modelo                   varchar(2),
    subst_serie                    varchar(3),
    subst_numero                   numeric(9),
    subst_valor                    numeric(15,2),
    subst_data_emissao             date,
    subst_chave_cte_anulacao       varchar(44),
    -- An annulment CT-e (type 2): the CT-e annulled and the taker's declaration date.
    chave_cte_anulado              varchar(44),
    data_emissao_anulacao          date,
    -- Road transport.
    rntrc                          varchar(8),
    data_prevista_entrega          date,
    lotacao                        numeric(1),
    ciot                           varchar(12),
    -- A complement CT-e (type 1): the CT-e it complements.
    id_cte_complementado           numeric,
    -- Who issued the previous documents of the carrier chain: 0 sender,
    -- 1 expeditor, 2 receiver, 3 recipient, 4 taker.
    emissor_doc_anterior_papel     numeric(1),
    -- The text last built for the manager.
    arquivo_tx2                    text
);

-- Batch numbers of the CT-e sent to the manager.
CREATE SEQUENCE korva_fis.sq_cte_numero_lote;
