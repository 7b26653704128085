-- How a coupon was paid: manual rows (origem null or 'M') and card rows
-- through the till's card terminal ('T'), with the operator or the network
-- and acquirer the terminal answered.
CREATE TABLE korva_pdv.cupom_recebimento (
    id_cupom_recebimento     numeric PRIMARY KEY,
    id_cupom                 numeric NOT NULL,
    id_forma_pagamento       numeric NOT NULL,
    valor                    numeric(15,2) NOT NULL,
    origem                   varchar(1),
    id_operadora_cartao      numeric,
    rede                     varchar(60),
    nome_adquirente          varchar(60),
    protocolo_autorizacao    varchar(40),
    -- 0: to be sent again (a cancelled coupon's receipts).
    recebimento_enviado      numeric(1) DEFAULT 0
);
CREATE INDEX cupom_recebimento_cupom ON korva_pdv.cupom_recebimento (id_cupom);
