-- Reversing a payment and undoing it, cancelled and swapped cheques.
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_estorno_pagamento_titulo numeric;
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS sequencial_pagamento_titulo numeric;
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric;
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS data_pagamento date;
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric;
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS usuario varchar(60);
ALTER TABLE korva_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_estorno ON korva_fin.estorno_pagamento_titulo (id_estorno_pagamento);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_estorno_pagamento_titulo;
CREATE INDEX IF NOT EXISTS estorno_pagamento_estornado ON korva_fin.estorno_pagamento (sequencial_movimento_estornado);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_estorno_pagamento;
SELECT setval('korva_fin.sq_estorno_pagamento', (coalesce((SELECT max(id_estorno_pagamento) FROM korva_fin.estorno_pagamento), 0) + 1)::bigint, false);
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS gerar_movimento_bancario numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS gera_movimento_contrapartida numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS korva_fin.cheque_cancelado (
    id_cheque_cancelado        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    numero_cheque              varchar(30),
    valor                      numeric(15,2),
    justificativa              varchar(200)
);
CREATE INDEX IF NOT EXISTS cheque_cancelado_conta ON korva_fin.cheque_cancelado (sequencial_conta_corrente, numero_cheque);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_cheque_cancelado;
