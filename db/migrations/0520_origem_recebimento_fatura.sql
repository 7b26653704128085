-- The origin of a receipt ('LTP': written by the payment of titles payable);
-- the cancellation of settlements leaves such receipts to that side.
ALTER TABLE korva_fin.recebimento_fatura ADD COLUMN IF NOT EXISTS origem_lancamento varchar(3);
