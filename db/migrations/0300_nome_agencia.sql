-- The branch name the customer cheque window shows beside the branch code.
ALTER TABLE korva_fin.agencia ADD COLUMN IF NOT EXISTS nome varchar(40);
