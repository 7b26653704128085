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
    -- 1: closed for editing (only closed CT-e reach the e-document window)
    fechado                        numeric(1) DEFAULT 0,
    numero_protocolo               varchar(20),
    data_autorizacao               timestamp,
    -- the trip the CT-e travels on
    id_cte_viagem                  numeric,
    -- ICMS of the service: CST '00' normal, '20' with reduced base, '60' withheld earlier
    icms_cst                       varchar(3),
    icms_base_calculo              numeric(15,2),
    icms_aliquota                  numeric(7,2),
    icms_aliquota_reducao          numeric(7,2),
    icms_valor                     numeric(15,2)
);
