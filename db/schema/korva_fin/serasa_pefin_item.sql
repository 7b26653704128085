-- A debt communicated to the credit bureau ("B": communicated with a boleto);
-- the boleto rendered for it is kept here instead of with the title.
CREATE TABLE korva_fin.serasa_pefin_item (
    id_serasa_pefin_item       numeric PRIMARY KEY,
    id_serasa_pefin            numeric,
    indicador_tipo_comunicado  varchar(1),
    codigo_empresa             numeric,
    numero_titulo              varchar(30),
    numero_titulo_banco        varchar(30),
    data_emissao               date,
    data_vencimento            date,
    data_base                  date,
    valor_boleto               numeric(15,2),
    id_especie_cobranca        numeric,
    -- The temporary title made only to print the item's boleto.
    sequencial_titulo_gerado   numeric,
    sequencial_titulo_receber  numeric,
    boleto_impresso            bytea,
    nome_arquivo               varchar(200),
    linha_digitavel            varchar(60),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    local_pagamento            varchar(70)
);
CREATE INDEX serasa_pefin_item_lote ON korva_fin.serasa_pefin_item (id_serasa_pefin);
