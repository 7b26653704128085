-- Electronic-payment parameters of an account: the remittance folder (stored
-- with its closing separator) and the count of files sent.
CREATE TABLE korva_fin.parametro_pagamento_eletronico (
    sequencial_conta_corrente   numeric PRIMARY KEY,
    diretorio_arquivo_remessa   varchar(250),
    sequencial_paga_eletronico  numeric,
    identificacao_empresa       varchar(20)
);
