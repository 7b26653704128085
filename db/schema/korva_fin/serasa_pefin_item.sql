-- A title sent to the credit bureau; a boleto rendered for it is kept here
-- instead of with the title.
CREATE TABLE korva_fin.serasa_pefin_item (
    id_serasa_pefin_item       numeric PRIMARY KEY,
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
