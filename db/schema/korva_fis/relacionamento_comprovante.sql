-- Which payment transaction a withholding receipt belongs to.
CREATE TABLE korva_fis.relacionamento_comprovante (
    id_comprovante_retencao  numeric NOT NULL,
    id_transacao_pagamento   numeric NOT NULL,
    PRIMARY KEY (id_comprovante_retencao, id_transacao_pagamento)
);
